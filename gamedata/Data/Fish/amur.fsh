# Белый амур (Ctenopharyngodon idella)
system name:amur
name:Белый амур
caught name:белого амура
maximal weight:30000
minimal weight:1500
maximal depth:500
minimal depth:80
favourite depth:bottom-45:center-60:top-70
filter:3
status:2
force:9
endurance:520
accuracy:15
day activity:90
night activity:40
price:3
rate:100
valuable weight:1500
power:85
experience:2
exp rate:120
<!nsd
Камыш:97:rast
Кукуруза:85:rast
Горох:75:rast
Бойлы:80:rast
Хлеб:60:rast
Картофель:60:rast
nsd!>
<!bit
uvod
utop
!bit>
<!pr
Жмых:Овес
Кукуруза:Мед
!pr>
end!Version-1.5
