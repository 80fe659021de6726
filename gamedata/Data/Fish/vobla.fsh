# Вобла (Rutilus caspicus)
system name:vobla
name:Вобла
caught name:воблу
maximal weight:800
minimal weight:60
maximal depth:800
minimal depth:50
favourite depth:bottom-60:center-65:top-40
filter:3
status:0
force:2
endurance:65
accuracy:6
day activity:90
night activity:30
price:2
rate:100
valuable weight:100
power:13
experience:1
exp rate:15
<!nsd
Червь:90:bio
Мотыль:95:bio
Опарыш:90:bio
Перловка:70:rast
Тесто:65:rast
Манная болтушка:65:rast
nsd!>
<!bit
tychki
utop
!bit>
<!pr
Гречка:Пшено:Отруби
Анис:Конопля
!pr>
end!Version-1.5
