# Белоглазка (Ballerus sapa)
system name:beloglazka
name:Белоглазка
caught name:белоглазку
maximal weight:800
minimal weight:80
maximal depth:1200
minimal depth:150
favourite depth:bottom-85:center-40:top-10
filter:3
status:0
force:3
endurance:70
accuracy:7
day activity:80
night activity:60
price:1
rate:100
valuable weight:120
power:15
experience:1
exp rate:18
<!nsd
Мотыль:95:bio
Опарыш:90:bio
Червь:88:bio
Манная болтушка:60:rast
Перловка:55:rast
nsd!>
<!bit
podem
tychki
!bit>
<!pr
Гречка:Пшено
Анис
!pr>
end!Version-1.5
