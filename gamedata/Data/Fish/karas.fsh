# Карась (Carassius gibelio)
system name:karas
name:Карась
caught name:карася
maximal weight:2000
minimal weight:50
maximal depth:400
minimal depth:30
favourite depth:bottom-90:center-40:top-15
filter:3
status:0
force:3
endurance:80
accuracy:8
day activity:85
night activity:40
price:1
rate:100
valuable weight:100
power:20
experience:1
exp rate:25
<!nsd
Червь:96:bio
Опарыш:85:bio
Мотыль:85:bio
Тесто:80:rast
Хлеб:75:rast
Перловка:70:rast
Кукуруза:65:rast
Манная болтушка:75:rast
nsd!>
<!bit
podem
utop
tychki
!bit>
<!pr
Гречка:Пшено:Манка:Отруби
Ваниль:Анис:Чеснок
!pr>
end!Version-1.5
