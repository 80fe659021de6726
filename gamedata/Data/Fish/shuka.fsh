# Щука (Esox lucius)
system name:shuka
name:Щука
caught name:щуку
maximal weight:16000
minimal weight:300
maximal depth:800
minimal depth:40
favourite depth:bottom-30:center-60:top-55
filter:3
status:0
force:7
endurance:260
accuracy:6
day activity:85
night activity:15
price:3
rate:100
valuable weight:500
power:60
experience:2
exp rate:100
<!nsd
живец:98:bio
Лягушка:60:bio
Выползок:10:bio
blesna s:60:kolebl
blesna m:85:kolebl
blesna b:95:kolebl
blesna s:65:vertush
blesna m:85:vertush
blesna b:80:vertush
vobler s:55:minnow
vobler m:80:minnow
vobler b:95:minnow
vobler m:70:krenk
vobler b:80:krenk
vobler m:65:poverh
vobler b:75:poverh
vibro s:50:vibrohvost
vibro m:75:vibrohvost
vibro b:90:vibrohvost
vibro m:65:twister
vibro b:75:twister
nsd!>
<!bit
rezkiy
utop
!bit>
<!pr
!pr>
end!Version-1.5
