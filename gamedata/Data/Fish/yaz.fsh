# Язь (Leuciscus idus)
system name:yaz
name:Язь
caught name:язя
maximal weight:5000
minimal weight:150
maximal depth:600
minimal depth:60
favourite depth:bottom-60:center-60:top-50
filter:3
status:0
force:6
endurance:190
accuracy:11
day activity:85
night activity:45
price:2
rate:100
valuable weight:250
power:42
experience:2
exp rate:40
<!nsd
Червь:85:bio
Выползок:70:bio
Кузнечик:85:bio
Горох:96:rast
Картофель:75:rast
Опарыш:75:bio
Ручейник:70:bio
Мотыль:60:bio
blesna s:75:vertush
blesna m:65:vertush
vobler s:70:krenk
nsd!>
<!bit
uvod
utop
!bit>
<!pr
Гречка:Пшено:Жмых
Конопля:Анис
!pr>
end!Version-1.5
