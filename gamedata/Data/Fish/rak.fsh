# Рак (Astacus astacus)
system name:rak
name:Рак
caught name:рака
maximal weight:200
minimal weight:40
maximal depth:500
minimal depth:30
favourite depth:bottom-99:center-5:top-1
filter:2
status:1
force:1
endurance:30
accuracy:3
day activity:20
night activity:90
price:3
rate:20
valuable weight:60
power:5
experience:1
exp rate:10
<!nsd
Перловица:96:bio
Выползок:85:bio
Червь:80:bio
живец:80:bio
Лягушка:50:bio
nsd!>
<!bit
uvod
drozh
!bit>
<!pr
Жмых
Кровь:Чеснок
!pr>
end!Version-1.5
