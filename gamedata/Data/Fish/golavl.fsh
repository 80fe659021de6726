# Голавль (Squalius cephalus)
system name:golavl
name:Голавль
caught name:голавля
maximal weight:4000
minimal weight:150
maximal depth:400
minimal depth:40
favourite depth:bottom-25:center-55:top-85
filter:3
status:0
force:6
endurance:180
accuracy:10
day activity:90
night activity:30
price:2
rate:100
valuable weight:250
power:40
experience:2
exp rate:40
<!nsd
Кузнечик:96:bio
Муха:85:bio
Короед:85:bio
Червь:70:bio
Хлеб:70:rast
Кукуруза:55:rast
Лягушка:50:bio
живец:60:bio
blesna s:80:vertush
blesna m:70:vertush
vobler s:80:krenk
vobler m:65:krenk
vobler s:75:poverh
nsd!>
<!bit
utop
rezkiy
!bit>
<!pr
Манка:Пшено
Анис
!pr>
end!Version-1.5
