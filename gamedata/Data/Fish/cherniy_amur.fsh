# Черный амур (Mylopharyngodon piceus)
system name:cherniy amur
name:Черный амур
caught name:черного амура
maximal weight:30000
minimal weight:2000
maximal depth:800
minimal depth:100
favourite depth:bottom-95:center-35:top-10
filter:3
status:2
force:9
endurance:540
accuracy:15
day activity:80
night activity:60
price:4
rate:100
valuable weight:2000
power:85
experience:2
exp rate:120
<!nsd
Перловица:97:bio
Кукуруза:70:rast
Горох:65:rast
Бойлы:75:rast
Червь:40:bio
nsd!>
<!bit
uvod
podem
!bit>
<!pr
Жмых
Кукуруза
!pr>
end!Version-1.5
