# Осетр восточносибирский (Acipenser baerii)
system name:osetr vostochnosibirsky
name:Осетр восточносибирский
caught name:осетра восточносибирского
maximal weight:20000
minimal weight:2000
maximal depth:2500
minimal depth:200
favourite depth:bottom-98:center-15:top-3
filter:4
status:2
force:9
endurance:800
accuracy:14
day activity:55
night activity:70
price:8
rate:1000
valuable weight:3000
power:85
experience:4
exp rate:180
<!nsd
Выползок:96:bio
Перловица:85:bio
Червь:80:bio
Мормыш:70:bio
живец:50:bio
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
