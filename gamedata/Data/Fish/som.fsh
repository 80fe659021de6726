# Сом (Silurus glanis)
system name:som
name:Сом
caught name:сома
maximal weight:60000
minimal weight:2000
maximal depth:2500
minimal depth:200
favourite depth:bottom-98:center-25:top-10
filter:4
status:2
force:10
endurance:900
accuracy:10
day activity:30
night activity:92
price:3
rate:1000
valuable weight:3000
power:95
experience:1
exp rate:200
<!nsd
Выползок:96:bio
живец:95:bio
Лягушка:97:bio
Перловица:95:bio
Пиявка:60:bio
vobler m:40:krenk
vobler b:60:krenk
vibro b:50:vibrohvost
nsd!>
<!bit
uvod
podem
!bit>
<!pr
Жмых
Кровь
!pr>
end!Version-1.5
