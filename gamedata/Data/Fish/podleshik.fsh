# Подлещик (Abramis brama (young))
system name:podleshik
name:Подлещик
caught name:подлещика
maximal weight:800
minimal weight:100
maximal depth:1000
minimal depth:100
favourite depth:bottom-92:center-35:top-8
filter:3
status:0
force:3
endurance:80
accuracy:9
day activity:80
night activity:70
price:1
rate:100
valuable weight:150
power:18
experience:1
exp rate:20
<!nsd
Червь:95:bio
Мотыль:90:bio
Опарыш:90:bio
Перловка:70:rast
Манная болтушка:75:rast
Тесто:65:rast
nsd!>
<!bit
podem
tychki
!bit>
<!pr
Гречка:Пшено:Отруби
Ваниль:Анис:Конопля
!pr>
end!Version-1.5
