# Корюшка (Osmerus eperlanus)
system name:korushka
name:Корюшка
caught name:корюшку
maximal weight:250
minimal weight:20
maximal depth:2000
minimal depth:100
favourite depth:bottom-40:center-65:top-55
filter:2
status:0
force:2
endurance:50
accuracy:4
day activity:85
night activity:30
price:3
rate:50
valuable weight:50
power:10
experience:1
exp rate:8
<!nsd
Мотыль:85:bio
Опарыш:80:bio
Мормыш:95:bio
живец:60:bio
blesna s:70:kolebl
nsd!>
<!bit
tychki
rezkiy
!bit>
<!pr
Манка
Анис
!pr>
end!Version-1.5
