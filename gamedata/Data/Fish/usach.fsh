# Усач (Barbus barbus)
system name:usach
name:Усач
caught name:усача
maximal weight:6000
minimal weight:300
maximal depth:500
minimal depth:50
favourite depth:bottom-96:center-25:top-5
filter:3
status:1
force:7
endurance:300
accuracy:11
day activity:70
night activity:75
price:4
rate:100
valuable weight:500
power:60
experience:2
exp rate:60
<!nsd
Червь:90:bio
Выползок:96:bio
Перловица:85:bio
Опарыш:80:bio
Ручейник:85:bio
Кукуруза:60:rast
Горох:55:rast
nsd!>
<!bit
uvod
utop
!bit>
<!pr
Жмых:Гречка
Конопля:Чеснок
!pr>
end!Version-1.5
