# Бычок (Neogobius melanostomus)
system name:bychok
name:Бычок
caught name:бычка
maximal weight:200
minimal weight:15
maximal depth:800
minimal depth:30
favourite depth:bottom-98:center-10:top-2
filter:2
status:0
force:2
endurance:40
accuracy:3
day activity:85
night activity:40
price:1
rate:50
valuable weight:50
power:6
experience:1
exp rate:6
<!nsd
Червь:96:bio
Мотыль:85:bio
Опарыш:60:bio
Перловица:75:bio
живец:50:bio
nsd!>
<!bit
utop
tychki
!bit>
<!pr
Гречка
Кровь
!pr>
end!Version-1.5
