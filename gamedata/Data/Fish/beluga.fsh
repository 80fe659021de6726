# Белуга (Huso huso)
system name:beluga
name:Белуга
caught name:белугу
maximal weight:150000
minimal weight:10000
maximal depth:3000
minimal depth:300
favourite depth:bottom-98:center-20:top-5
filter:4
status:2
force:10
endurance:1500
accuracy:15
day activity:55
night activity:65
price:5
rate:1000
valuable weight:10000
power:100
experience:3
exp rate:500
<!nsd
живец:96:bio
Выползок:70:bio
Перловица:60:bio
nsd!>
<!bit
uvod
podem
!bit>
<!pr
!pr>
end!Version-1.5
