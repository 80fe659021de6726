# Пескарь (Gobio gobio)
system name:peskar
name:Пескарь
caught name:пескаря
maximal weight:100
minimal weight:10
maximal depth:150
minimal depth:15
favourite depth:bottom-98:center-10:top-2
filter:2
status:0
force:1
endurance:30
accuracy:3
day activity:90
night activity:15
price:1
rate:20
valuable weight:20
power:4
experience:1
exp rate:4
<!nsd
Червь:96:bio
Мотыль:95:bio
Опарыш:80:bio
Ручейник:80:bio
nsd!>
<!bit
drozh
tychki
!bit>
<!pr
Пшено:Отруби
!pr>
end!Version-1.5
