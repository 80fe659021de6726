# Карп (Cyprinus carpio)
system name:karp
name:Карп
caught name:карпа
maximal weight:20000
minimal weight:800
maximal depth:600
minimal depth:80
favourite depth:bottom-95:center-40:top-20
filter:3
status:0
force:8
endurance:420
accuracy:15
day activity:85
night activity:75
price:3
rate:100
valuable weight:800
power:75
experience:2
exp rate:100
<!nsd
Кукуруза:96:rast
Бойлы:98:rast
Горох:90:rast
Картофель:85:rast
Тесто:80:rast
Перловка:75:rast
Червь:65:bio
Опарыш:55:bio
Хлеб:50:rast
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
