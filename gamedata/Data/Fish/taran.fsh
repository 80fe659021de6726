# Тарань (Rutilus heckelii)
system name:taran
name:Тарань
caught name:тарань
maximal weight:900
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
Хлеб:60:rast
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
