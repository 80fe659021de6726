# Пелядь (Coregonus peled)
system name:pelad
name:Пелядь
caught name:пелядь
maximal weight:2000
minimal weight:200
maximal depth:1200
minimal depth:100
favourite depth:bottom-35:center-65:top-55
filter:3
status:1
force:5
endurance:130
accuracy:10
day activity:75
night activity:30
price:7
rate:100
valuable weight:300
power:32
experience:3
exp rate:40
<!nsd
Мормыш:96:bio
Мотыль:85:bio
Опарыш:75:bio
Муха:50:bio
nsd!>
<!bit
tychki
drozh
!bit>
<!pr
Манка:Отруби
Анис
!pr>
end!Version-1.5
