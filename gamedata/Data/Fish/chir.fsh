# Чир (Coregonus nasus)
system name:chir
name:Чир
caught name:чира
maximal weight:6000
minimal weight:600
maximal depth:1000
minimal depth:100
favourite depth:bottom-80:center-45:top-15
filter:3
status:1
force:6
endurance:230
accuracy:11
day activity:75
night activity:35
price:8
rate:100
valuable weight:800
power:45
experience:3
exp rate:70
<!nsd
Мормыш:96:bio
Мотыль:85:bio
Червь:55:bio
Перловица:50:bio
Опарыш:55:bio
nsd!>
<!bit
podem
tychki
!bit>
<!pr
Манка:Отруби
Анис
!pr>
end!Version-1.5
