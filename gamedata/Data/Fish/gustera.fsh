# Густера (Blicca bjoerkna)
system name:gustera
name:Густера
caught name:густеру
maximal weight:1200
minimal weight:60
maximal depth:1000
minimal depth:80
favourite depth:bottom-90:center-40:top-10
filter:3
status:0
force:3
endurance:70
accuracy:6
day activity:85
night activity:50
price:1
rate:100
valuable weight:100
power:15
experience:1
exp rate:15
<!nsd
Червь:90:bio
Мотыль:95:bio
Опарыш:92:bio
Перловка:65:rast
Манная болтушка:70:rast
Тесто:65:rast
nsd!>
<!bit
podem
tychki
drozh
!bit>
<!pr
Гречка:Пшено:Отруби
Ваниль:Анис
!pr>
end!Version-1.5
