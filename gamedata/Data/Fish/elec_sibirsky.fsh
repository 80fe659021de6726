# Елец сибирский (Leuciscus baicalensis)
system name:elec sibirsky
name:Елец сибирский
caught name:ельца сибирского
maximal weight:350
minimal weight:30
maximal depth:300
minimal depth:30
favourite depth:bottom-35:center-60:top-75
filter:3
status:0
force:2
endurance:50
accuracy:5
day activity:90
night activity:15
price:1
rate:50
valuable weight:50
power:10
experience:1
exp rate:8
<!nsd
Муха:95:bio
Ручейник:90:bio
Мормыш:85:bio
Опарыш:80:bio
Мотыль:80:bio
Червь:70:bio
blesna s:50:vertush
nsd!>
<!bit
tychki
rezkiy
!bit>
<!pr
Манка:Пшено
Анис
!pr>
end!Version-1.5
