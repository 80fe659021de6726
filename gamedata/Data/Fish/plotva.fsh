# Плотва (Rutilus rutilus)
system name:plotva
name:Плотва
caught name:плотву
maximal weight:1500
minimal weight:30
maximal depth:800
minimal depth:40
favourite depth:bottom-55:center-70:top-45
filter:3
status:0
force:2
endurance:60
accuracy:6
day activity:90
night activity:30
price:1
rate:100
valuable weight:100
power:12
experience:1
exp rate:15
<!nsd
Опарыш:95:bio
Мотыль:92:bio
Червь:80:bio
Хлеб:75:rast
Тесто:75:rast
Манная болтушка:80:rast
Перловка:75:rast
Короед:70:bio
Ручейник:60:bio
nsd!>
<!bit
tychki
utop
drozh
!bit>
<!pr
Гречка:Пшено:Манка:Отруби
Анис:Конопля:Ваниль
!pr>
end!Version-1.5
