# Ерш носарь (Gymnocephalus acerina)
system name:ersh nosar
name:Ерш носарь
caught name:ерша носаря
maximal weight:200
minimal weight:15
maximal depth:800
minimal depth:50
favourite depth:bottom-95:center-10:top-2
filter:2
status:0
force:1
endurance:40
accuracy:3
day activity:75
night activity:65
price:1
rate:50
valuable weight:50
power:7
experience:1
exp rate:6
<!nsd
Червь:95:bio
Мотыль:90:bio
Опарыш:60:bio
Ручейник:55:bio
nsd!>
<!bit
drozh
tychki
!bit>
<!pr
Гречка:Пшено
Кровь
!pr>
end!Version-1.5
