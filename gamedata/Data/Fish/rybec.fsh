# Рыбец (Vimba vimba)
system name:rybec
name:Рыбец
caught name:рыбца
maximal weight:1500
minimal weight:150
maximal depth:700
minimal depth:80
favourite depth:bottom-92:center-35:top-8
filter:3
status:1
force:4
endurance:110
accuracy:9
day activity:80
night activity:50
price:4
rate:100
valuable weight:200
power:25
experience:2
exp rate:25
<!nsd
Червь:85:bio
Мотыль:95:bio
Опарыш:90:bio
Ручейник:85:bio
Перловка:60:rast
nsd!>
<!bit
podem
tychki
!bit>
<!pr
Гречка:Пшено:Отруби
Анис:Конопля
!pr>
end!Version-1.5
