# Карп голый (Cyprinus carpio var. nudus)
system name:karp goly
name:Карп голый
caught name:карпа голого
maximal weight:15000
minimal weight:800
maximal depth:600
minimal depth:80
favourite depth:bottom-95:center-40:top-20
filter:3
status:0
force:8
endurance:380
accuracy:14
day activity:85
night activity:75
price:3
rate:100
valuable weight:800
power:70
experience:2
exp rate:100
<!nsd
Кукуруза:96:rast
Бойлы:97:rast
Горох:88:rast
Картофель:85:rast
Тесто:80:rast
Перловка:70:rast
Червь:55:bio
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
