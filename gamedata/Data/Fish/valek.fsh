# Валек (Prosopium cylindraceum)
system name:valek
name:Валек
caught name:валька
maximal weight:1500
minimal weight:150
maximal depth:800
minimal depth:60
favourite depth:bottom-85:center-40:top-15
filter:3
status:1
force:4
endurance:110
accuracy:9
day activity:80
night activity:25
price:6
rate:100
valuable weight:250
power:30
experience:2
exp rate:30
<!nsd
Мормыш:95:bio
Ручейник:85:bio
Мотыль:75:bio
Червь:65:bio
Икра:70:bio
nsd!>
<!bit
tychki
utop
!bit>
<!pr
Манка
!pr>
end!Version-1.5
