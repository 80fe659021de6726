# Подуст (Chondrostoma nasus)
system name:podust
name:Подуст
caught name:подуста
maximal weight:1500
minimal weight:150
maximal depth:500
minimal depth:50
favourite depth:bottom-92:center-35:top-10
filter:3
status:0
force:4
endurance:110
accuracy:8
day activity:85
night activity:25
price:2
rate:100
valuable weight:200
power:25
experience:1
exp rate:20
<!nsd
Ручейник:95:bio
Червь:80:bio
Опарыш:85:bio
Мотыль:75:bio
Тесто:70:rast
Перловка:60:rast
nsd!>
<!bit
tychki
podem
!bit>
<!pr
Манка:Пшено:Отруби
Анис
!pr>
end!Version-1.5
