# Радужная форель (Oncorhynchus mykiss)
system name:raduzhnaya forel
name:Радужная форель
caught name:радужную форель
maximal weight:4000
minimal weight:300
maximal depth:600
minimal depth:50
favourite depth:bottom-50:center-60:top-50
filter:3
status:1
force:6
endurance:190
accuracy:8
day activity:85
night activity:20
price:8
rate:100
valuable weight:300
power:45
experience:2
exp rate:50
<!nsd
Червь:75:bio
Икра:97:bio
Опарыш:70:bio
Тесто:65:rast
Кукуруза:55:rast
Кузнечик:70:bio
Муха:65:bio
blesna s:85:vertush
blesna m:80:vertush
blesna s:70:kolebl
blesna m:75:kolebl
vobler s:75:minnow
vobler m:80:minnow
nsd!>
<!bit
rezkiy
utop
!bit>
<!pr
Манка
Клубника:Чеснок
!pr>
end!Version-1.5
