# Лещ восточносибирский (Abramis brama orientalis)
system name:lesh vostochnosibirsky
name:Лещ восточносибирский
caught name:леща восточносибирского
maximal weight:5000
minimal weight:200
maximal depth:1500
minimal depth:150
favourite depth:bottom-96:center-25:top-5
filter:3
status:0
force:6
endurance:210
accuracy:13
day activity:75
night activity:80
price:2
rate:100
valuable weight:300
power:43
experience:2
exp rate:50
<!nsd
Червь:95:bio
Выползок:80:bio
Мотыль:85:bio
Опарыш:80:bio
Перловка:70:rast
Горох:65:rast
Мормыш:75:bio
nsd!>
<!bit
podem
uvod
!bit>
<!pr
Гречка:Пшено:Жмых:Отруби
Ваниль:Анис:Конопля
!pr>
end!Version-1.5
