# Рогатка (Myoxocephalus quadricornis)
system name:rogatka
name:Рогатка
caught name:рогатку
maximal weight:350
minimal weight:40
maximal depth:3000
minimal depth:300
favourite depth:bottom-98:center-8:top-2
filter:2
status:0
force:2
endurance:50
accuracy:3
day activity:60
night activity:55
price:1
rate:50
valuable weight:60
power:8
experience:2
exp rate:10
<!nsd
Червь:90:bio
Мормыш:95:bio
Мотыль:70:bio
живец:60:bio
nsd!>
<!bit
utop
tychki
!bit>
<!pr
!pr>
end!Version-1.5
