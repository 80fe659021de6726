# Окунь (Perca fluviatilis)
system name:okun
name:Окунь
caught name:окуня
maximal weight:2500
minimal weight:40
maximal depth:1500
minimal depth:40
favourite depth:bottom-60:center-50:top-30
filter:3
status:0
force:3
endurance:70
accuracy:4
day activity:88
night activity:10
price:2
rate:100
valuable weight:100
power:20
experience:1
exp rate:40
<!nsd
Червь:85:bio
Выползок:60:bio
Мотыль:80:bio
Опарыш:50:bio
Мормыш:70:bio
живец:95:bio
blesna s:85:vertush
blesna m:80:vertush
blesna b:50:vertush
blesna s:60:kolebl
blesna m:65:kolebl
blesna b:45:kolebl
vibro s:80:twister
vibro m:75:twister
vibro b:40:twister
vibro s:75:vibrohvost
vibro m:70:vibrohvost
vibro b:40:vibrohvost
vobler s:65:minnow
vobler m:60:minnow
vobler s:55:krenk
vobler m:50:krenk
nsd!>
<!bit
tychki
rezkiy
utop
!bit>
<!pr
Гречка:Пшено
Кровь:Анис
!pr>
end!Version-1.5
