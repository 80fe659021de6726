# Карась золотой (Carassius carassius)
system name:karas gold
name:Карась золотой
caught name:карася золотого
maximal weight:1500
minimal weight:50
maximal depth:300
minimal depth:30
favourite depth:bottom-92:center-35:top-10
filter:3
status:0
force:3
endurance:75
accuracy:9
day activity:80
night activity:45
price:1
rate:100
valuable weight:100
power:18
experience:1
exp rate:20
<!nsd
Червь:96:bio
Мотыль:88:bio
Опарыш:80:bio
Тесто:80:rast
Хлеб:70:rast
Перловка:70:rast
Манная болтушка:70:rast
nsd!>
<!bit
podem
tychki
!bit>
<!pr
Гречка:Пшено:Манка:Отруби
Ваниль:Анис:Чеснок
!pr>
end!Version-1.5
