# Пыжьян (Coregonus pidschian)
system name:pizhyan
name:Пыжьян
caught name:пыжьяна
maximal weight:2500
minimal weight:250
maximal depth:1200
minimal depth:100
favourite depth:bottom-65:center-55:top-30
filter:3
status:1
force:5
endurance:140
accuracy:10
day activity:75
night activity:30
price:7
rate:100
valuable weight:350
power:34
experience:3
exp rate:40
<!nsd
Мормыш:96:bio
Мотыль:85:bio
Опарыш:70:bio
Червь:55:bio
Ручейник:60:bio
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
