# Шип (Acipenser nudiventris)
system name:ship
name:Шип
caught name:шипа
maximal weight:20000
minimal weight:2000
maximal depth:2000
minimal depth:200
favourite depth:bottom-98:center-15:top-3
filter:4
status:2
force:9
endurance:750
accuracy:14
day activity:55
night activity:70
price:8
rate:1000
valuable weight:3000
power:80
experience:4
exp rate:160
<!nsd
Выползок:96:bio
Перловица:85:bio
Червь:75:bio
живец:60:bio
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
