# Карп зеркальный (Cyprinus carpio var. specularis)
system name:karp zerkalny
name:Карп зеркальный
caught name:карпа зеркального
maximal weight:18000
minimal weight:800
maximal depth:600
minimal depth:80
favourite depth:bottom-95:center-40:top-20
filter:3
status:0
force:8
endurance:400
accuracy:15
day activity:85
night activity:75
price:3
rate:100
valuable weight:800
power:72
experience:2
exp rate:100
<!nsd
Кукуруза:96:rast
Бойлы:98:rast
Горох:90:rast
Картофель:85:rast
Тесто:80:rast
Перловка:75:rast
Червь:60:bio
Опарыш:55:bio
nsd!>
<!bit
uvod
podem
!bit>
<!pr
Жмых:Гречка:Пшено:Овес
Ваниль:Клубника:Мед:Кукуруза
!pr>
end!Version-1.5
