# Стерлядь сибирская (Acipenser ruthenus marsiglii)
system name:sterlad sibirskaya
name:Стерлядь сибирская
caught name:стерлядь сибирскую
maximal weight:3000
minimal weight:300
maximal depth:1500
minimal depth:100
favourite depth:bottom-98:center-15:top-3
filter:3
status:2
force:6
endurance:240
accuracy:12
day activity:60
night activity:75
price:8
rate:100
valuable weight:500
power:48
experience:3
exp rate:50
<!nsd
Червь:95:bio
Мотыль:85:bio
Мормыш:85:bio
Выползок:75:bio
Ручейник:70:bio
nsd!>
<!bit
uvod
tychki
!bit>
<!pr
Жмых:Гречка
Кровь
!pr>
end!Version-1.5
