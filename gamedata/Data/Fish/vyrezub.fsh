# Вырезуб (Rutilus frisii)
system name:vyrezub
name:Вырезуб
caught name:вырезуба
maximal weight:6000
minimal weight:400
maximal depth:800
minimal depth:100
favourite depth:bottom-90:center-45:top-15
filter:3
status:1
force:6
endurance:240
accuracy:12
day activity:80
night activity:50
price:5
rate:100
valuable weight:500
power:45
experience:3
exp rate:60
<!nsd
Перловица:96:bio
Червь:80:bio
Выползок:75:bio
Горох:65:rast
Кукуруза:60:rast
nsd!>
<!bit
uvod
podem
!bit>
<!pr
Жмых:Гречка
Конопля
!pr>
end!Version-1.5
