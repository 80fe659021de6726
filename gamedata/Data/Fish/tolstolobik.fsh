# Толстолобик (Hypophthalmichthys molitrix)
system name:tolstolobik
name:Толстолобик
caught name:толстолобика
maximal weight:25000
minimal weight:2000
maximal depth:600
minimal depth:100
favourite depth:bottom-15:center-60:top-85
filter:3
status:0
force:9
endurance:450
accuracy:14
day activity:85
night activity:30
price:2
rate:100
valuable weight:2000
power:75
experience:2
exp rate:120
<!nsd
Тесто:95:rast
Манная болтушка:96:rast
Хлеб:80:rast
Кукуруза:40:rast
nsd!>
<!bit
utop
podem
!bit>
<!pr
Отруби:Манка:Жмых
Клубника:Ваниль
!pr>
end!Version-1.5
