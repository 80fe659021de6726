# Синец (Ballerus ballerus)
system name:sinec
name:Синец
caught name:синца
maximal weight:1500
minimal weight:100
maximal depth:1200
minimal depth:150
favourite depth:bottom-55:center-60:top-30
filter:3
status:0
force:3
endurance:80
accuracy:7
day activity:80
night activity:60
price:1
rate:100
valuable weight:150
power:16
experience:1
exp rate:20
<!nsd
Мотыль:95:bio
Опарыш:90:bio
Червь:80:bio
Манная болтушка:65:rast
Перловка:55:rast
nsd!>
<!bit
podem
tychki
!bit>
<!pr
Гречка:Пшено:Отруби
Анис:Ваниль
!pr>
end!Version-1.5
