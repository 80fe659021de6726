# Омуль (Coregonus autumnalis)
system name:omul
name:Омуль
caught name:омуля
maximal weight:3000
minimal weight:300
maximal depth:1500
minimal depth:100
favourite depth:bottom-50:center-65:top-40
filter:3
status:1
force:5
endurance:170
accuracy:10
day activity:75
night activity:35
price:8
rate:100
valuable weight:400
power:40
experience:3
exp rate:50
<!nsd
Мормыш:97:bio
Мотыль:80:bio
Опарыш:70:bio
Червь:50:bio
blesna s:55:kolebl
nsd!>
<!bit
tychki
rezkiy
!bit>
<!pr
Манка:Отруби
Анис
!pr>
end!Version-1.5
