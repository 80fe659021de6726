# Сом амурский (Silurus asotus)
system name:som amursky
name:Сом амурский
caught name:сома амурского
maximal weight:8000
minimal weight:500
maximal depth:1200
minimal depth:100
favourite depth:bottom-95:center-30:top-10
filter:3
status:0
force:7
endurance:350
accuracy:9
day activity:30
night activity:92
price:3
rate:100
valuable weight:800
power:60
experience:2
exp rate:120
<!nsd
Выползок:96:bio
живец:90:bio
Лягушка:95:bio
Червь:60:bio
Перловица:85:bio
nsd!>
<!bit
uvod
podem
!bit>
<!pr
Жмых
Кровь
!pr>
end!Version-1.5
