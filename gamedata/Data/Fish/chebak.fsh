# Чебак (Rutilus lacustris)
system name:chebak
name:Чебак
caught name:чебака
maximal weight:1200
minimal weight:40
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
Червь:85:bio
Мормыш:80:bio
Хлеб:70:rast
Тесто:70:rast
Манная болтушка:70:rast
Короед:65:bio
nsd!>
<!bit
tychki
utop
drozh
!bit>
<!pr
Гречка:Пшено:Манка:Отруби
Анис:Конопля
!pr>
end!Version-1.5
