# Пузанок (Alosa caspia)
system name:puzanok
name:Пузанок
caught name:пузанка
maximal weight:400
minimal weight:50
maximal depth:800
minimal depth:100
favourite depth:bottom-25:center-60:top-80
filter:2
status:0
force:2
endurance:60
accuracy:4
day activity:90
night activity:20
price:2
rate:50
valuable weight:70
power:12
experience:1
exp rate:10
<!nsd
Опарыш:80:bio
Мотыль:75:bio
Муха:70:bio
живец:50:bio
blesna s:95:kolebl
blesna s:85:vertush
nsd!>
<!bit
rezkiy
tychki
!bit>
<!pr
!pr>
end!Version-1.5
