# Ерш (Gymnocephalus cernua)
system name:ersh
name:Ерш
caught name:ерша
maximal weight:150
minimal weight:10
maximal depth:1200
minimal depth:50
favourite depth:bottom-95:center-15:top-3
filter:2
status:0
force:1
endurance:35
accuracy:3
day activity:80
night activity:60
price:1
rate:50
valuable weight:50
power:6
experience:1
exp rate:5
<!nsd
Червь:95:bio
Мотыль:95:bio
Опарыш:70:bio
Мормыш:60:bio
Выползок:30:bio
nsd!>
<!bit
drozh
tychki
!bit>
<!pr
Гречка:Пшено:Отруби
Кровь
!pr>
end!Version-1.5
