# Покрышка (an old tyre lying on the bottom, not a fish)
system name:koleso
name:Покрышка
caught name:покрышку
maximal weight:9000
minimal weight:3000
maximal depth:3000
minimal depth:50
favourite depth:bottom-100:center-0:top-0
filter:1
status:3
force:1
endurance:30
accuracy:3
day activity:60
night activity:60
price:0
rate:1000
valuable weight:100000
power:1
experience:1
exp rate:1000
<!nsd
Червь:5:bio
Выползок:5:bio
Опарыш:5:bio
Мотыль:5:bio
Ручейник:5:bio
Короед:5:bio
Мормыш:5:bio
Кузнечик:5:bio
Муха:5:bio
Пиявка:5:bio
Перловица:5:bio
Лягушка:5:bio
Икра:5:bio
живец:5:bio
Хлеб:5:rast
Тесто:5:rast
Кукуруза:5:rast
Горох:5:rast
Перловка:5:rast
Манная болтушка:5:rast
Картофель:5:rast
Бойлы:5:rast
Камыш:5:rast
blesna s:5:kolebl
blesna m:5:kolebl
blesna b:5:kolebl
blesna s:5:vertush
blesna m:5:vertush
blesna b:5:vertush
vobler s:5:minnow
vobler m:5:minnow
vobler b:5:minnow
vobler s:5:krenk
vobler m:5:krenk
vobler b:5:krenk
vobler s:5:poverh
vobler m:5:poverh
vobler b:5:poverh
vibro s:5:twister
vibro m:5:twister
vibro b:5:twister
vibro s:5:vibrohvost
vibro m:5:vibrohvost
vibro b:5:vibrohvost
nsd!>
<!bit
utop
!bit>
<!pr
!pr>
end!Version-1.5
