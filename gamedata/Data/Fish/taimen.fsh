# Таймень (Hucho taimen)
system name:taimen
name:Таймень
caught name:тайменя
maximal weight:30000
minimal weight:2000
maximal depth:600
minimal depth:80
favourite depth:bottom-50:center-60:top-45
filter:3
status:2
force:10
endurance:800
accuracy:11
day activity:70
night activity:60
price:10
rate:1000
valuable weight:3000
power:95
experience:5
exp rate:200
<!nsd
живец:95:bio
Лягушка:70:bio
blesna m:75:kolebl
blesna b:96:kolebl
blesna m:70:vertush
blesna b:90:vertush
vobler m:80:minnow
vobler b:95:minnow
vobler b:85:poverh
nsd!>
<!bit
rezkiy
!bit>
<!pr
!pr>
end!Version-1.5
