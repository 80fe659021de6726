# Чехонь (Pelecus cultratus)
system name:chehon
name:Чехонь
caught name:чехонь
maximal weight:1200
minimal weight:100
maximal depth:800
minimal depth:80
favourite depth:bottom-10:center-55:top-90
filter:3
status:0
force:3
endurance:90
accuracy:4
day activity:92
night activity:10
price:2
rate:100
valuable weight:150
power:18
experience:1
exp rate:20
<!nsd
Опарыш:95:bio
Муха:90:bio
Кузнечик:75:bio
Мотыль:80:bio
Червь:60:bio
blesna s:80:vertush
blesna m:50:vertush
blesna s:70:kolebl
nsd!>
<!bit
rezkiy
tychki
!bit>
<!pr
Манка
Анис
!pr>
end!Version-1.5
