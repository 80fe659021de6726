# Севрюга (Acipenser stellatus)
system name:sevruga
name:Севрюга
caught name:севрюгу
maximal weight:15000
minimal weight:2000
maximal depth:2000
minimal depth:200
favourite depth:bottom-98:center-15:top-3
filter:4
status:2
force:8
endurance:700
accuracy:14
day activity:55
night activity:70
price:8
rate:1000
valuable weight:3000
power:80
experience:4
exp rate:150
<!nsd
Выползок:96:bio
Перловица:85:bio
Червь:80:bio
живец:55:bio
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
