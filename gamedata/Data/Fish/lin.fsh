# Линь (Tinca tinca)
system name:lin
name:Линь
caught name:линя
maximal weight:4000
minimal weight:200
maximal depth:400
minimal depth:40
favourite depth:bottom-96:center-25:top-5
filter:3
status:0
force:6
endurance:220
accuracy:12
day activity:75
night activity:55
price:3
rate:100
valuable weight:300
power:40
experience:2
exp rate:50
<!nsd
Червь:96:bio
Пиявка:70:bio
Мотыль:80:bio
Опарыш:70:bio
Перловица:60:bio
Тесто:50:rast
Кукуруза:45:rast
nsd!>
<!bit
podem
uvod
!bit>
<!pr
Гречка:Пшено:Жмых
Чеснок:Анис
!pr>
end!Version-1.5
