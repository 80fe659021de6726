# Судак (Sander lucioperca)
system name:sudak
name:Судак
caught name:судака
maximal weight:12000
minimal weight:500
maximal depth:2000
minimal depth:150
favourite depth:bottom-90:center-35:top-5
filter:3
status:1
force:6
endurance:240
accuracy:9
day activity:65
night activity:88
price:5
rate:100
valuable weight:700
power:55
experience:2
exp rate:80
<!nsd
живец:97:bio
Выползок:35:bio
Лягушка:30:bio
vibro s:55:vibrohvost
vibro m:85:vibrohvost
vibro b:95:vibrohvost
vibro s:50:twister
vibro m:80:twister
vibro b:90:twister
vobler m:70:minnow
vobler b:80:minnow
blesna m:55:kolebl
blesna b:60:kolebl
nsd!>
<!bit
rezkiy
utop
!bit>
<!pr
Жмых
Кровь
!pr>
end!Version-1.5
