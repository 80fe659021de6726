# Сиг (Coregonus lavaretus)
system name:shuz
name:Сиг
maximal weight:4000
minimal weight:300
maximal depth:1500
minimal depth:100
favourite depth:bottom-60:center-60:top-30
filter:3
status:1
force:6
endurance:190
accuracy:11
day activity:75
night activity:30
price:8
rate:100
valuable weight:500
power:42
experience:3
exp rate:60
<!nsd
Мормыш:96:bio
Мотыль:85:bio
Опарыш:70:bio
Червь:55:bio
Ручейник:65:bio
Икра:50:bio
nsd!>
<!bit
tychki
podem
!bit>
<!pr
Манка:Отруби
Анис
!pr>
end!Version-1.5
