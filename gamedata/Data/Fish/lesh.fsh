# Лещ (Abramis brama)
system name:lesh
name:Лещ
caught name:леща
maximal weight:6000
minimal weight:200
maximal depth:1500
minimal depth:150
favourite depth:bottom-96:center-25:top-5
filter:3
status:0
force:6
endurance:220
accuracy:13
day activity:75
night activity:80
price:2
rate:100
valuable weight:300
power:45
experience:2
exp rate:50
<!nsd
Червь:95:bio
Выползок:80:bio
Мотыль:85:bio
Опарыш:85:bio
Перловка:75:rast
Горох:70:rast
Кукуруза:65:rast
Манная болтушка:60:rast
Тесто:60:rast
nsd!>
<!bit
podem
uvod
!bit>
<!pr
Гречка:Пшено:Жмых:Отруби
Ваниль:Анис:Конопля
!pr>
end!Version-1.5
