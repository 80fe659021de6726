# Сазан (Cyprinus carpio (wild))
system name:sazan
name:Сазан
caught name:сазана
maximal weight:25000
minimal weight:1000
maximal depth:800
minimal depth:100
favourite depth:bottom-95:center-35:top-15
filter:3
status:0
force:9
endurance:480
accuracy:15
day activity:80
night activity:80
price:3
rate:100
valuable weight:1000
power:80
experience:2
exp rate:100
<!nsd
Кукуруза:95:rast
Горох:90:rast
Картофель:88:rast
Бойлы:90:rast
Перловица:70:bio
Выползок:65:bio
Червь:60:bio
Тесто:75:rast
Перловка:70:rast
nsd!>
<!bit
uvod
podem
!bit>
<!pr
Жмых:Гречка:Пшено
Мед:Кукуруза:Ваниль
!pr>
end!Version-1.5
