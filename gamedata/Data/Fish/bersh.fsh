# Берш (Sander volgensis)
system name:bersh
name:Берш
caught name:берша
maximal weight:1400
minimal weight:150
maximal depth:1500
minimal depth:150
favourite depth:bottom-85:center-35:top-5
filter:2
status:0
force:4
endurance:110
accuracy:6
day activity:70
night activity:80
price:3
rate:100
valuable weight:250
power:28
experience:1
exp rate:40
<!nsd
живец:96:bio
Червь:40:bio
Выползок:45:bio
vibro s:80:vibrohvost
vibro m:85:vibrohvost
vibro b:40:vibrohvost
vibro s:75:twister
vibro m:80:twister
blesna s:50:kolebl
blesna m:55:kolebl
nsd!>
<!bit
rezkiy
utop
!bit>
<!pr
Жмых
Кровь
!pr>
end!Version-1.5
