# Осетр (Acipenser gueldenstaedtii)
system name:osetr
name:Осетр
caught name:осетра
maximal weight:30000
minimal weight:3000
maximal depth:2500
minimal depth:200
favourite depth:bottom-98:center-15:top-3
filter:4
status:2
force:9
endurance:900
accuracy:14
day activity:55
night activity:70
price:8
rate:1000
valuable weight:4000
power:90
experience:4
exp rate:200
<!nsd
Выползок:96:bio
Перловица:90:bio
Червь:80:bio
живец:60:bio
Мотыль:40:bio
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
